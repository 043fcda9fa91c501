#pragma once
#include <string>

// Opens a document or a link with the system's default application; when the system cannot, an alert
// says why (nothing to open it with, or the opening failed) and names what could not be opened.
void OpenDocumentOrSaySo(const std::string& path);
void ShowURLOrSaySo(const std::string& url);
