# Every outside library comes from a Debian package (scripts/setup.sh installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)

pkg_check_modules(LUA REQUIRED IMPORTED_TARGET lua5.4)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-8)
# CRC-32 with the processor's carry-less multiply: bundle objects are checked on every load.
pkg_check_modules(LIBDEFLATE REQUIRED IMPORTED_TARGET libdeflate)
# XXH3-64: the payload checksum of bundles, several times faster than CRC-32.
pkg_check_modules(LIBXXHASH REQUIRED IMPORTED_TARGET libxxhash)
# Ed25519 signatures of version lists.
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
# Binary patches between published versions of a file (the old file as the prefix dictionary).
pkg_check_modules(ZSTD REQUIRED IMPORTED_TARGET libzstd)

# lua-cjson ships a static archive; it is linked in and preloaded, never loaded from disk.
find_library(LUA_CJSON_LIBRARY NAMES lua5.4-cjson.a liblua5.4-cjson.a lua5.4-cjson REQUIRED)
add_library(gf_lua_cjson INTERFACE)
target_link_libraries(gf_lua_cjson INTERFACE ${LUA_CJSON_LIBRARY} PkgConfig::LUA)
target_include_directories(gf_lua_cjson INTERFACE /usr/include/lua5.4)

# asio is header-only (standalone, no Boost).
add_library(gf_asio INTERFACE)
target_compile_definitions(gf_asio INTERFACE ASIO_STANDALONE ASIO_NO_DEPRECATED)
target_link_libraries(gf_asio INTERFACE Threads::Threads)
