find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2>=2.26 SDL2_ttf)
# The game loads SDL_image when it first needs it, and so uses only its header; tools link it.
pkg_check_modules(SDL_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
# The window asks the X server about its graphics card; SDL itself loads the library anyway.
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(AUDIO REQUIRED IMPORTED_TARGET openal vorbisfile)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
