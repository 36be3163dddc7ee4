# The point file: its text, its bytes on disk, the open file and the two
# worksheet commands that drive it. Included from worksheet/CMakeLists.txt
# (and, until that exists, from the tests), so paths are relative to this
# file rather than to the including folder.
add_library(quorvane_point_file STATIC
  ${CMAKE_CURRENT_LIST_DIR}/point_file_format.cpp
  ${CMAKE_CURRENT_LIST_DIR}/point_file_encoding.cpp
  ${CMAKE_CURRENT_LIST_DIR}/point_file_writer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/point_file_session.cpp
  ${CMAKE_CURRENT_LIST_DIR}/point_file_commands.cpp
)
target_include_directories(quorvane_point_file PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(quorvane_point_file PUBLIC quorvane_core Qt6::Core)
target_compile_options(quorvane_point_file PRIVATE -Wall -Wextra -Wpedantic)
