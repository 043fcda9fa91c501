#pragma once
#include <cstddef>
#include <string>

// Why a stored file was refused: the byte offset of the field that failed and a plain description.
struct FormatError {
    std::size_t offset = 0;
    std::string reason;
};
