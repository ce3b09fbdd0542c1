#pragma once
// Points the high-score settings at a loopback test server for one test and
// restores them afterwards; decodes the form bodies the server received.

#include "profile/HighScoreProtokoll.h"
#include "support/TestHttpServer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

// The form fields of a body, values decoded, in body order.
inline std::vector<std::pair<std::string, std::string>> FormFelder(const std::string& koerper)
{
    std::vector<std::pair<std::string, std::string>> felder;
    std::size_t anfang = 0;
    while (anfang <= koerper.size())
    {
        std::size_t ende = koerper.find('&', anfang);
        if (ende == std::string::npos)
            ende = koerper.size();
        const std::string teil = koerper.substr(anfang, ende - anfang);
        const std::size_t gleich = teil.find('=');
        std::string wert;
        const std::string roh = gleich == std::string::npos ? std::string() : teil.substr(gleich + 1);
        for (std::size_t i = 0; i < roh.size(); ++i)
        {
            if (roh[i] == '%' && i + 2 < roh.size())
            {
                wert += static_cast<char>(std::strtol(roh.substr(i + 1, 2).c_str(), nullptr, 16));
                i += 2;
            }
            else
                wert += roh[i];
        }
        felder.emplace_back(teil.substr(0, gleich), wert);
        anfang = ende + 1;
    }
    return felder;
}

class HighScoreTestDienst : public ::testing::Test
{
protected:
    void TearDown() override { gHighScoreDienst = alt; }

    // Directs every request to the server.
    void Verbinde(const TestHttpServer& server)
    {
        gHighScoreDienst.sHost = "127.0.0.1";
        gHighScoreDienst.nPort = server.Port();
        gHighScoreDienst.dFristSekunden = 10.0;
    }

    HighScoreDienst alt = gHighScoreDienst;
};
