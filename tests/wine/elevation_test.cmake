# The elevation test runs the check from a non-elevated probe process, and calls it directly.
add_dependencies(elevation_test elevation_probe)
target_link_libraries(elevation_test PRIVATE zuvikan_win32)
