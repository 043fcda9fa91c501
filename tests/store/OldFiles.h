#pragma once
#include "framework/BinaryWriter.h"
#include "framework/Color.h"

#include <cstdint>
#include <string>
#include <vector>

// Files of the previous version, as the migration reads them.

struct OldColour {
    std::uint32_t rgb;
    std::int32_t rows;
    std::vector<std::int32_t> indexes;
};

// Old record k: own colour on odd k, colour (k, 0, 255 - k), name "old k", text "text k"; the fields the
// migration drops hold junk.
inline std::string OldFile(const std::vector<OldColour>& colours, std::int32_t current) {
    BinaryWriter out;
    auto string = [&out](const std::string& s) {
        out.WriteInt32(static_cast<std::int32_t>(s.size()));
        out.Write(s);
    };
    for (int k = 1; k <= 176; ++k) {
        out.WriteBoolean(true);
        out.WriteBoolean(k % 2 == 1);
        out.WriteInt32(-123456);
        out.WriteInt32(k);
        out.WriteInt32(0);
        out.WriteInt32(255 - k);
        string("old " + std::to_string(k));
        string("text " + std::to_string(k));
        string("junk");
    }
    out.WriteInt32(static_cast<std::int32_t>(colours.size()));
    for (const OldColour& c : colours) {
        Color colour = Color::fromValue(c.rgb);
        for (int component : {colour.Red, colour.Green, colour.Blue})
            out.WriteInt32(component);
        out.WriteInt32(c.rows);
        for (std::int32_t index : c.indexes)
            out.WriteInt32(index);
    }
    out.WriteInt32(current);
    return out.Bytes();
}
