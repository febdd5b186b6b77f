# What the game needs from outside, for the browser. json and fmt are header-only; their
# folders are linked into one of our own, since the system's whole include folder would hide
# the compiler's own headers. The browser gives no threads and no curl.
set(WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${WEB_INCLUDE})
foreach(header nlohmann/json.hpp fmt/format.h)
  get_filename_component(dir ${header} DIRECTORY)
  find_path(TORVANE_WEB_${dir}_HEADERS ${header} PATHS /usr/include NO_DEFAULT_PATH
            NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  if(NOT EXISTS ${WEB_INCLUDE}/${dir})
    file(CREATE_LINK ${TORVANE_WEB_${dir}_HEADERS}/${dir} ${WEB_INCLUDE}/${dir} SYMBOLIC)
  endif()
endforeach()

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${WEB_INCLUDE})
add_library(fmt::fmt INTERFACE IMPORTED)
target_include_directories(fmt::fmt SYSTEM INTERFACE ${WEB_INCLUDE})
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY=1)

# The game reports failures with exceptions; the browser's own are the smallest and fastest.
set(TORVANE_WEB_EXCEPTIONS "-fwasm-exceptions" CACHE STRING "How the page's code throws")
add_compile_options(${TORVANE_WEB_EXCEPTIONS})
add_link_options(${TORVANE_WEB_EXCEPTIONS})

# Measured on the page's .wasm: see the README's web section.
set(TORVANE_WEB_OPTIMIZE "-O2" CACHE STRING "How the page's code is optimized")
set(CMAKE_CXX_FLAGS_RELEASE "${TORVANE_WEB_OPTIMIZE} -DNDEBUG")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "${TORVANE_WEB_OPTIMIZE}")
