# Start-up and project-opening times of the desktop window.
if(KDCONFIG_GUI)
  add_executable(bench_gui bench_gui.cpp MaximalProject.h)
  target_link_libraries(bench_gui PRIVATE kdgui)
endif()
