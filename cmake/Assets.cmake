# Programs look for `assets` (written by hand) and `generated` (made by the build) beside their own folder.
file(RELATIVE_PATH assets_link ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR}/assets)
file(CREATE_LINK ${assets_link} ${CMAKE_BINARY_DIR}/assets SYMBOLIC)
set(GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${GENERATED_DIR})

add_custom_target(assets)
include(cmake/Icons.cmake)
