#pragma once
// The windows are laid out in twips (1/1440 inch), as they were designed; 15 twips make one
// pixel at 96 dots per inch.

namespace qv {

constexpr int Tw(int twips) { return twips / 15; }

}  // namespace qv
