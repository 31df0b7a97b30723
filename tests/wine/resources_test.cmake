# The resources test reads the typing check's file as well as the tool's.
add_dependencies(resources_test TypingCheck)
