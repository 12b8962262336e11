#pragma once

// Caption of the model's own notices (capacity limits), as the program's
// message boxes carry its name.
inline constexpr char kModelCaption[] = "Kestrow";
