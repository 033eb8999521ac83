// The test programs' main: GoogleTest's own, except that a run in which every test skipped itself (the
// desktop suites without a display) exits with 77, which ctest reports as skipped. ctest runs a whole suite
// per entry, so the output alone can't tell a skipped suite from a passed one. Where the tests must run (the
// SDL suites on their own X server: underxvfb.sh sets DSP_TESTS_MUST_RUN), one skipped test fails the run
// instead; scripts/test's report_skips fails an xvfb entry that skipped as a whole.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    const testing::UnitTest& run = *testing::UnitTest::GetInstance();
    const char* must_run = std::getenv("DSP_TESTS_MUST_RUN");
    if (must_run && *must_run && run.skipped_test_count() > 0) {
        std::fprintf(stderr, "%d tests skipped where every test must run (DSP_TESTS_MUST_RUN)\n",
                     run.skipped_test_count());
        return 1;
    }
    if (rc == 0 && run.test_to_run_count() > 0 && run.skipped_test_count() == run.test_to_run_count())
        return 77;
    return rc;
}
