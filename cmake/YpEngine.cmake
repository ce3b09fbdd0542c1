# The engine library and everything it links, in one place. The program,
# the tests, the benchmarks and the fuzz targets all link the engine through
# yp_engine_bibliothek(), so a system library the engine starts to need is
# added here once and reaches every one of them.
find_package(SFML 2.5 COMPONENTS graphics window audio network system REQUIRED)
find_package(X11 REQUIRED)
find_package(ZLIB REQUIRED)
set(OpenGL_GL_PREFERENCE GLVND)
find_package(OpenGL REQUIRED)
find_package(Threads REQUIRED)

# yp_engine_bibliothek(NAME INCLUDE_DIR SOURCES...): a static library of the
# given engine sources with INCLUDE_DIR (the src folder) and the system
# libraries as public usage requirements.
function(yp_engine_bibliothek name include_dir)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${include_dir})
  target_link_libraries(${name} PUBLIC
    sfml-graphics sfml-window sfml-audio sfml-network sfml-system
    X11::X11 ZLIB::ZLIB OpenGL::GL Threads::Threads)
endfunction()
