# The readings test also calls the input method path in-process, against the stand-in.
target_link_libraries(readings_test PRIVATE zuvikan_win32)
add_dependencies(readings_test zuvikan_ime)
