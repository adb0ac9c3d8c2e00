# SPDX-License-Identifier: Apache-2.0
# Names that cmake/check_test_names.cmake must refuse, in the form gtest_discover_tests writes them.
add_test([=[cfg.Apply.AGoodName]=]  cfg_tests [==[--gtest_filter=Apply.AGoodName]==] --gtest_also_run_disabled_tests)
add_test([=[cfg.Values/Refused.Case/88-byte object <E0-E8 3A-C1 4D-56 00-00>]=]  cfg_tests [==[--gtest_filter=Values/Refused.Case/0]==] --gtest_also_run_disabled_tests)
add_test([=[qt.Templates/EveryTemplate.Texts/template_102  # GetParam() = 0x55d0c1a8]=]  qt_tests [==[--gtest_filter=Templates/EveryTemplate.Texts/template_102]==] --gtest_also_run_disabled_tests)
add_test([==[cfg.Values/Refused.Case/3]==]  cfg_tests [==[--gtest_filter=Values/Refused.Case/3]==] --gtest_also_run_disabled_tests)
