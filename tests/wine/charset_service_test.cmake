# The charset service test scripts the stand-in converter, which the tool loads.
add_dependencies(charset_service_test zuvikan_mlang)
