// The test programs' main: GoogleTest's own, except that a run in which every test skipped itself (the
// desktop suites without a display) exits with 77, which ctest reports as skipped. ctest runs a whole suite
// per entry, so the output alone can't tell a skipped suite from a passed one.
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    const testing::UnitTest& run = *testing::UnitTest::GetInstance();
    if (rc == 0 && run.test_to_run_count() > 0 && run.skipped_test_count() == run.test_to_run_count())
        return 77;
    return rc;
}
