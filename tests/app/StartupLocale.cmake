# The start-up detection of the decimal comma once more under a German locale.
# Qt's own locale data gives "," even where glibc has no such locale generated.
if(TARGET app_tests)
  set(kv_german_env ${KV_TEST_ENV})
  list(FILTER kv_german_env EXCLUDE REGEX "^LC_ALL=")
  list(APPEND kv_german_env "LC_ALL=de_DE.UTF-8")
  add_test(NAME StartupLocale.GermanDecimalComma COMMAND app_tests --gtest_filter=StartupLocale.*)
  set_tests_properties(StartupLocale.GermanDecimalComma PROPERTIES TIMEOUT 60 ENVIRONMENT "${kv_german_env}")
endif()
