/*
 * Keeps a grid of one-byte flags, one per tile-sized square, that records which parts of a pixel
 * area have been drawn on. mark sets the flags under a pixel rectangle, touches asks whether any
 * flag under one is set, shift moves the flags along with scrolled pixels, and take turns them
 * into rectangles and clears them. A count of set flags lets an empty grid skip its loops, and the
 * whole flag stands for every tile without touching the grid. resize sizes the grid and clears
 * every mark.
 */
#include "app/DirtyTiles.h"

#include <algorithm>
#include <cstdlib>

namespace jamlog {

namespace {
// Rounds toward negative infinity for positive b, where C++ division rounds toward zero:
// floorDiv(-5, 4) is -((5 + 3) / 4) = -2, not -1.
int floorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// to[i] |= from[i] over two rows of different grids: the compiler may then do it many tiles at a time (a wander
// step shifts the fine grids of both overlays, 32,000 tiles each at 1920x1080).
void orRow(unsigned char* __restrict__ to, const unsigned char* __restrict__ from, size_t n) {
    for (size_t i = 0; i < n; ++i)
        to[i] |= from[i];
}
} // namespace

void DirtyTiles::resize(int width, int height) {
    w = std::max(0, width);
    h = std::max(0, height);
    columns = (w + tile - 1) / tile;
    rows = (h + tile - 1) / tile;
    tiles.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows), 0);
    count = 0;
    whole = false;
}

bool DirtyTiles::tileSpan(long left, long top, long right, long bottom, int& c0, int& r0, int& c1, int& r1) const {
    // Right and bottom are inclusive pixels; an inverted rectangle or one wholly outside the area
    // gives no span, and the rest is clipped to the last column and row.
    if (right < 0 || bottom < 0 || left >= w || top >= h || right < left || bottom < top)
        return false;
    c0 = static_cast<int>(std::max(0L, left) / tile);
    c1 = static_cast<int>(std::min<long>(w - 1, right) / tile);
    r0 = static_cast<int>(std::max(0L, top) / tile);
    r1 = static_cast<int>(std::min<long>(h - 1, bottom) / tile);
    return true;
}

void DirtyTiles::mark(long left, long top, long right, long bottom) {
    int c0, r0, c1, r1;
    // Once whole is set the grid is left alone, since take reports the full area anyway.
    if (whole || !tileSpan(left, top, right, bottom, c0, r0, c1, r1))
        return;
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            unsigned char& t = tiles[static_cast<size_t>(r) * static_cast<size_t>(columns) + static_cast<size_t>(c)];
            // Only a tile not yet set adds to count, so marking a tile twice never counts it
            // twice.
            count += t == 0;
            t = 1;
        }
}

bool DirtyTiles::touches(long left, long top, long right, long bottom) const {
    int c0, r0, c1, r1;
    if (!tileSpan(left, top, right, bottom, c0, r0, c1, r1))
        return false;
    // Checked after the span, so a rectangle outside the area is not touched even when whole is
    // set.
    if (whole)
        return true;
    if (count == 0)
        return false;
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (tiles[static_cast<size_t>(r) * static_cast<size_t>(columns) + static_cast<size_t>(c)])
                return true;
    return false;
}

void DirtyTiles::shift(int dx, int dy) {
    if (whole || count == 0)
        return;
    // A marked tile's pixels move onto the tiles from offset floor(d / tile) to floor((d + tile - 1) / tile) away
    // in each direction: the marks shifted by those whole tiles, or-ed together.
    const int c0 = floorDiv(dx, tile), c1 = floorDiv(dx + tile - 1, tile);
    const int r0 = floorDiv(dy, tile), r1 = floorDiv(dy + tile - 1, tile);
    // A move by whole tiles hits one offset per axis: dx = 0 gives c0 = c1 = 0, while dx = 1 gives
    // c0 = 0 and c1 = 1, spreading each mark over two columns.
    const int rowOffsets = r1 == r0 ? 1 : 2, columnOffsets = c1 == c0 ? 1 : 2;
    moved.assign(tiles.size(), 0);
    for (int r = 0; r < rows; ++r) {
        unsigned char* to = &moved[static_cast<size_t>(r) * static_cast<size_t>(columns)];
        for (int i = 0; i < rowOffsets; ++i) {
            const int fromRow = r - (i == 0 ? r0 : r1);
            if (fromRow < 0 || fromRow >= rows)
                continue;
            const unsigned char* from = &tiles[static_cast<size_t>(fromRow) * static_cast<size_t>(columns)];
            for (int j = 0; j < columnOffsets; ++j) {
                const int offset = j == 0 ? c0 : c1;
                // With a positive offset the first columns have no source tile and stay clear;
                // with a negative one the last columns do.
                const int first = std::max(0, offset), end = std::min(columns, columns + offset);
                if (first < end)
                    orRow(to + first, from + first - offset, static_cast<size_t>(end - first));
            }
        }
    }
    tiles.swap(moved);
    // Recounted because or-ing overlapping marks leaves the number of set tiles unknown.
    count = static_cast<int>(std::count(tiles.begin(), tiles.end(), 1));
}

void DirtyTiles::clear() {
    if (count > 0)
        std::fill(tiles.begin(), tiles.end(), 0);
    count = 0;
    whole = false;
}

void DirtyTiles::markAll() {
    // A zero-sized area never becomes whole, so take returns nothing rather than an empty
    // rectangle.
    whole = w > 0 && h > 0;
}

std::vector<PixelRect> DirtyTiles::take() {
    std::vector<PixelRect> out;
    if (whole) {
        out.push_back({0, 0, w, h});
    } else if (count > 0) {
        for (int r = 0; r < rows; ++r) {
            // The last row and column of tiles may be partial, so heights and widths are clipped
            // to h and w.
            const int top = r * tile, height = std::min(tile, h - top);
            const unsigned char* row = &tiles[static_cast<size_t>(r) * static_cast<size_t>(columns)];
            for (int c = 0; c < columns;) {
                if (!row[c]) {
                    ++c;
                    continue;
                }
                const int first = c;
                // Neighbouring marked tiles in a row merge into one rectangle; rows are never
                // merged with each other.
                while (c < columns && row[c])
                    ++c;
                const int left = first * tile;
                out.push_back({left, top, std::min(c * tile, w) - left, height});
            }
        }
    }
    // The grid is cleared and whole reset after every take.
    clear();
    return out;
}

} // namespace jamlog
