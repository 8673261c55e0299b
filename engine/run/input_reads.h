#pragma once

class FileWindow;

// Marks the run's input as not read whole (g_state.inputBytesMissed) when a
// read through `window`, a window over the input, missed bytes it held.
void noteInputReads(const FileWindow& window);
