// Entry point of every test program: a QApplication (offscreen unless told otherwise) and a
// database of the program's own, cloned from the template and dropped at the end.
#include "test_database.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace {

class DatabaseEnvironment : public ::testing::Environment {
public:
    explicit DatabaseEnvironment(std::string program) : program_(std::move(program)) {}
    void SetUp() override { korva::test::TestDatabase::instance().create(program_); }
    void TearDown() override { korva::test::TestDatabase::instance().drop(); }

private:
    std::string program_;
};

} // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);

    const std::string program = std::filesystem::path(argv[0]).filename().string();
    ::testing::AddGlobalTestEnvironment(new DatabaseEnvironment(program));
    try {
        return RUN_ALL_TESTS();
    } catch (const std::exception &e) {
        std::cerr << program << ": " << e.what() << std::endl;
        korva::test::TestDatabase::instance().drop();
        return 1;
    }
}
