# Third-party libraries. tools/packages.txt lists the Debian packages that provide them.

find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(Qt6 6.4 REQUIRED COMPONENTS Gui Qml Quick Svg WebSockets)

find_package(PkgConfig REQUIRED)
pkg_check_modules(LibZip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(HttpLib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(SdlMixer REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(Xcb REQUIRED IMPORTED_TARGET xcb)

# The sound synthesiser needs NumPy, which a privately installed Python earlier on the path may lack.
function(varnok_python_has_numpy result candidate)
    execute_process(COMMAND ${candidate} -c "import numpy" RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
    if(failed)
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()
find_program(VARNOK_PYTHON python3 HINTS /usr/bin VALIDATOR varnok_python_has_numpy REQUIRED)
