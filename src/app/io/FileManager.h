#pragma once

#include <string>

// Text files by their full paths. An empty name throws "Invalid file name", and whatever reads, changes or deletes a
// file throws "File does not exist" if it is missing.
class FileManager {
public:
  static std::string GetPersistentDataPath();

  static std::string GetCurrentPath() { return currentPath; }
  static void SetCurrentPath(std::string path) { currentPath = std::move(path); }
  static std::string GetRelativeFilePath(const std::string& fileName) { return currentPath + fileName; }

  static void CreateDirectory(const std::string& directoryName);
  static bool GetDirectoryExists(const std::string& directoryName);

  // Makes the folders on the way. Throws "File already exists".
  static void CreateFile(const std::string& fileName);
  static bool GetFileExists(const std::string& fileName);
  static void DeleteFile(const std::string& fileName);

  static std::string GetFileContents(const std::string& fileName);
  static void SetFileContents(const std::string& fileName, const std::string& fileContentsNew);
  static void AppendFileContents(const std::string& fileName, const std::string& fileContentsNew);
  static void PrependFileContents(const std::string& fileName, const std::string& fileContentsNew);
  static void TruncateFileContents(const std::string& fileName) { SetFileContents(fileName, ""); }

private:
  static void RequireFile(const std::string& fileName);

  static inline std::string currentPath;
};
