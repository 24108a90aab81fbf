#include "app/io/FileManager.h"

#include "base/Files.h"
#include "base/Service.h"
#include "platform/Environment.h"

std::string FileManager::GetPersistentDataPath() { return Service<Environment>().dataFolder; }

void FileManager::CreateDirectory(const std::string& directoryName) {
  std::error_code failure;
  std::filesystem::create_directories(directoryName, failure);
  if (failure) throw Error("Cannot make the folder {}: {}", directoryName, failure.message());
}

bool FileManager::GetDirectoryExists(const std::string& directoryName) {
  std::error_code absent;
  return std::filesystem::is_directory(directoryName, absent);
}

bool FileManager::GetFileExists(const std::string& fileName) {
  if (fileName.empty()) throw Error("Invalid file name");
  std::error_code absent;
  return std::filesystem::is_regular_file(fileName, absent);
}

void FileManager::RequireFile(const std::string& fileName) {
  if (!GetFileExists(fileName)) throw Error("File does not exist");
}

void FileManager::CreateFile(const std::string& fileName) {
  if (GetFileExists(fileName)) throw Error("File already exists");
  Files::Write(fileName, "");
}

void FileManager::DeleteFile(const std::string& fileName) {
  RequireFile(fileName);
  std::filesystem::remove(fileName);
}

std::string FileManager::GetFileContents(const std::string& fileName) {
  RequireFile(fileName);
  return Files::Read(fileName);
}

void FileManager::SetFileContents(const std::string& fileName, const std::string& fileContentsNew) {
  RequireFile(fileName);
  Files::Write(fileName, fileContentsNew);
}

void FileManager::AppendFileContents(const std::string& fileName, const std::string& fileContentsNew) {
  SetFileContents(fileName, GetFileContents(fileName) + fileContentsNew);
}

void FileManager::PrependFileContents(const std::string& fileName, const std::string& fileContentsNew) {
  SetFileContents(fileName, fileContentsNew + GetFileContents(fileName));
}
