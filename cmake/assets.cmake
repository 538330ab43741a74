# The `assets` target turns assets/ into the folder that the game reads, <build>/assets.
find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(font_folders /usr/share/fonts/truetype /usr/share/fonts /usr/local/share/fonts)
find_file(BODY_FONT Andika-Bold.ttf PATHS ${font_folders} PATH_SUFFIXES andika REQUIRED)
find_file(CODE_FONT DejaVuSansMono-Bold.ttf PATHS ${font_folders} PATH_SUFFIXES dejavu REQUIRED)
find_file(GLYPH_FONT NotoColorEmoji.ttf PATHS ${font_folders} PATH_SUFFIXES noto REQUIRED)

add_executable(bake-glyph ${PROJECT_SOURCE_DIR}/tools/bake_glyph.cpp)
target_link_libraries(bake-glyph PRIVATE PkgConfig::SDL PkgConfig::SDL_IMAGE)

set(bake_assets ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/bake_assets.py
    --svg-tool ${RSVG_CONVERT} --glyph-tool $<TARGET_FILE:bake-glyph> --glyph-font ${GLYPH_FONT}
    --body-font ${BODY_FONT} --code-font ${CODE_FONT})

# The script runs in every build and works out for itself what changed, so that adding or removing
# a source needs no new configuration.
add_custom_target(assets ALL
  COMMAND ${bake_assets} ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets
  COMMENT "Baking assets"
  VERBATIM)
add_dependencies(assets bake-glyph)

add_test(NAME Tools.BakeAssets
         COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/tools/bake_assets_test.py
                 ${bake_assets})
add_test(NAME Tools.Sounds
         COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/tools/sounds_test.py)
