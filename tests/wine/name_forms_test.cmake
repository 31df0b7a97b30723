# The name forms test starts the tool with the sample configuration the release carries.
add_dependencies(name_forms_test sample_config)
target_compile_definitions(name_forms_test PRIVATE ZUVIKAN_SAMPLE_CONFIG="${ZUVIKAN_SAMPLE_CONFIG}")
