// A file beside the rooms.
