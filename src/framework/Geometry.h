/*
 * Plain point and rectangle values, compared member by member.
 */
#pragma once

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    /* Right and bottom edges are excluded: left 0 with width 10 holds x 0 to 9. */
    bool contains(int x, int y) const { return x >= left && y >= top && x < left + width && y < top + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};
