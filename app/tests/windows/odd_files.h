#pragma once
// A fresh folder of the process's own for files the file browser meets rarely (a pipe, a time
// past what a calendar holds), removed after each test.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace moriv::app::testing {

class OddFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // tmpfs where there is one: it keeps whatever time it is given.
        const std::filesystem::path base = std::filesystem::exists("/dev/shm")
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        dir_ = base / ("moriv-grid-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }

    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path dir_;
};

}  // namespace moriv::app::testing
