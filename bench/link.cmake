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
# The upload's clear phase against the burst-gap floor, and the peak memory
# of kdctl frames against the project file's size.
add_executable(bench_floor bench_floor.cpp MaximalProject.h)
target_link_libraries(bench_floor PRIVATE kdsimlib)
target_compile_definitions(bench_floor PRIVATE KDCTL_PATH="$<TARGET_FILE:kdctl>")
add_dependencies(bench_floor kdctl)
