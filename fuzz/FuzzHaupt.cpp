// Main of the fuzz targets in the normal build (no libFuzzer): feeds the
// target every file named on the command line, and every file inside a
// folder named there (in name order), one input at a time. A reader that
// crashes or fails a check ends the program the way libFuzzer would report
// it; exit status 0 when every input went through.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t n);
// Only some targets have it (weak, so that the others link without).
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace
{
bool LiesGanz(const std::filesystem::path& pfad, std::string& inhalt)
{
    std::ifstream f(pfad, std::ios::binary);
    if (!f)
        return false;
    inhalt.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return !f.bad();
}

// The inputs named by the arguments, as absolute paths, since a target may
// change its working folder.
bool SammleEingaben(int argc, char** argv, std::vector<std::filesystem::path>& eingaben)
{
    for (int i = 1; i < argc; ++i)
    {
        if (argv[i][0] == '-')
            continue;
        std::error_code fehler;
        const std::filesystem::path pfad = std::filesystem::absolute(argv[i], fehler);
        if (fehler || !std::filesystem::exists(pfad, fehler))
        {
            std::fprintf(stderr, "no such input: %s\n", argv[i]);
            return false;
        }
        if (!std::filesystem::is_directory(pfad))
        {
            eingaben.push_back(pfad);
            continue;
        }
        std::vector<std::filesystem::path> inhalt;
        for (const auto& eintrag : std::filesystem::recursive_directory_iterator(pfad))
            if (eintrag.is_regular_file())
                inhalt.push_back(eintrag.path());
        std::sort(inhalt.begin(), inhalt.end());
        eingaben.insert(eingaben.end(), inhalt.begin(), inhalt.end());
    }
    return true;
}
}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::filesystem::path> eingaben;
    if (!SammleEingaben(argc, argv, eingaben))
        return 2;
    if (eingaben.empty())
    {
        std::fprintf(stderr, "usage: %s FILE|FOLDER...\n", argv[0]);
        return 2;
    }
    const std::filesystem::path start = std::filesystem::current_path();
    // The target's own set-up sees no arguments: a target that seeds its
    // corpus folder never writes into the folders read here.
    if (LLVMFuzzerInitialize)
    {
        int nArgs = 1;
        char* programm[] = {argv[0], nullptr};
        char** args = programm;
        LLVMFuzzerInitialize(&nArgs, &args);
    }

    for (const std::filesystem::path& pfad : eingaben)
    {
        std::string inhalt;
        if (!LiesGanz(pfad, inhalt))
        {
            std::fprintf(stderr, "cannot read %s\n", pfad.c_str());
            return 2;
        }
        // Named before the run, so that the input of a crash stands last.
        std::fprintf(stderr, "%s\n", pfad.c_str());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(inhalt.data()), inhalt.size());
    }

    // A target that made a private working folder of its own under the
    // temporary folder leaves it behind; it is removed here.
    std::error_code fehler;
    const std::filesystem::path jetzt = std::filesystem::current_path(fehler);
    if (!fehler && jetzt != start && jetzt.parent_path() == std::filesystem::temp_directory_path(fehler) &&
        jetzt.filename().string().rfind("yp-fuzz-", 0) == 0)
    {
        std::filesystem::current_path(start, fehler);
        std::filesystem::remove_all(jetzt, fehler);
    }
    std::printf("%zu inputs, no finding\n", eingaben.size());
    return 0;
}
