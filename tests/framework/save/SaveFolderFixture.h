/*
 * Gives save tests a folder of their own and a local storage service on it, with helpers that read
 * and write save files directly, past the service. SetUp takes the path from the temporary folder
 * before building the service, and TearDown deletes it.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "framework/save/LocalStorageSaveService.h"
#include "tests/support/TempFolder.h"

namespace framework::save::testing {

// A fresh persistent-data folder per test and a service initialised on it.
class SaveFolderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        _dataPath = _temp.Path();
        _service = MakeService();
    }
    void TearDown() override { std::filesystem::remove_all(_dataPath); }

    // Each call builds another service on the same folder, so a test can load as a restarted
    // program would.
    std::unique_ptr<LocalStorageSaveService> MakeService() {
        auto service = std::make_unique<LocalStorageSaveService>(_dataPath, _application);
        EXPECT_TRUE(service->Initialize("1.2.3", "42\n"));
        return service;
    }
    std::filesystem::path SaveFolder() const { return _dataPath / "Saves"; }
    // A file that can't be opened reads as an empty string.
    std::string ReadSaveFile(const std::string& name) const {
        std::ifstream stream(SaveFolder() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(stream), {});
    }
    void WriteSaveFile(const std::string& name, const std::string& text) const {
        // The name may hold subfolders, so its parent is created rather than just the save folder.
        std::filesystem::create_directories((SaveFolder() / name).parent_path());
        // The temporary stream closes when the statement ends, so the text is written before a
        // service reads it.
        std::ofstream(SaveFolder() / name, std::ios::binary) << text;
    }

    ::depot::testing::TempFolder _temp{"depot-save"};
    std::filesystem::path _dataPath;
    // Hears of failed saves and of save files the service may not touch.
    std::shared_ptr<engine::core::Application> _application =
        std::make_shared<engine::core::Application>(
            engine::core::Application::Settings{_temp.Path().string(), "1.2.3"});
    std::unique_ptr<LocalStorageSaveService> _service;
};

}  // namespace framework::save::testing
