# The game in a browser page. The build folder ends up servable as it is: index.html, the
# page's scripts, torvane.js and torvane.wasm, and the assets the browser fetches.
file(GLOB WEB_PLATFORM_SOURCES CONFIGURE_DEPENDS src/platform/web/*.cpp)
list(FILTER WEB_PLATFORM_SOURCES EXCLUDE REGEX "src/platform/web/(DomKeys|StandardGamepad).cpp$")
add_library(torvane_web STATIC ${WEB_PLATFORM_SOURCES})
torvane_layer(torvane_web engine platform)
target_link_libraries(torvane_web PUBLIC torvane_web_tables torvane_engine)

file(GLOB WEB_APP_SOURCES CONFIGURE_DEPENDS src/app/web/*.cpp)
list(FILTER WEB_APP_SOURCES EXCLUDE REGEX "src/app/web/PageOptions.cpp$")
add_executable(torvane ${WEB_APP_SOURCES})
target_link_libraries(torvane PRIVATE torvane_cli torvane_page_options torvane_web)
set_target_properties(torvane PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_link_options(torvane PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,allocateUTF8,addRunDependency,removeRunDependency
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free)

file(GLOB WEB_PAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
# The pages are copied after a link: an edited page must make one, or the old page stays.
set_property(TARGET torvane APPEND PROPERTY LINK_DEPENDS ${WEB_PAGE_FILES})
add_custom_command(TARGET torvane POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${WEB_PAGE_FILES} ${CMAKE_BINARY_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets
  VERBATIM)

# The browser's devices on a page of their own, checked in headless chromium by
# tests/web/devices.test.js.
add_executable(torvane_web_devices_page tests/web/devices/DevicesPage.cpp)
target_include_directories(torvane_web_devices_page PRIVATE src)
target_link_libraries(torvane_web_devices_page PRIVATE torvane_web)
target_link_options(torvane_web_devices_page PRIVATE -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString,allocateUTF8)
set_target_properties(torvane_web_devices_page PROPERTIES OUTPUT_NAME devices SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/devices)
set_property(TARGET torvane_web_devices_page APPEND PROPERTY LINK_DEPENDS
             ${CMAKE_SOURCE_DIR}/tests/web/devices/devices.html)
add_custom_command(TARGET torvane_web_devices_page POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/tests/web/devices/devices.html
          ${CMAKE_BINARY_DIR}/devices/devices.html
  VERBATIM)
