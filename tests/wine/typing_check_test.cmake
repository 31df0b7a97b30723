# The typing check test starts TypingCheck.exe beside the tool.
add_dependencies(typing_check_test TypingCheck)
