# The keypad link: an upload of 100 event frames to kdsim answering at
# once, and the CPU time kdctl spends connected and idle.
add_executable(bench_upload bench_upload.cpp)
target_link_libraries(bench_upload PRIVATE kdcore)
# kdsim as a child process, as the link tests start it.
target_include_directories(bench_upload PRIVATE ${CMAKE_SOURCE_DIR}/tests/link)
target_compile_definitions(bench_upload PRIVATE
  KDSIM_PATH="$<TARGET_FILE:kdsim>"
  KDCTL_PATH="$<TARGET_FILE:kdctl>")
add_dependencies(bench_upload kdsim kdctl)
