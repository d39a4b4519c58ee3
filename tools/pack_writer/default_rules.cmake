# The rule compiler, with the texts of the default rule sets built in.
foreach(language chinese english)
  set(rules_file ${PROJECT_SOURCE_DIR}/data/speech/${language}.rules)
  file(READ ${rules_file} ${language}_rules)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${rules_file})
endforeach()
configure_file(default_rules.cpp.in default_rules.cpp @ONLY)

target_sources(pack_writer PRIVATE
  rule_set.cpp
  rule_source.cpp
  ${CMAKE_CURRENT_BINARY_DIR}/default_rules.cpp)
target_link_libraries(pack_writer PRIVATE support)
