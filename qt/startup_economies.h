#pragma once
// The start-up economies of the Qt program, in one place: what the program does once, at start, so that
// the window holds no more memory than it needs and, left alone, never wakes by itself. Each is a figure of
// README's "Performance" table.
//  - Qt's global thread pool keeps its idle threads: the style draws the buttons' bevels there, and threads
//    expiring 30 s later would be the only thing the idle window ever did.
//  - Once the window's first frame is out, the pixmap cache that the style filled for it is emptied, and
//    with it the cache's clean-up timer, which would wake the untouched window 30 s later.
//  - The third belongs to both programs and so lives in core: the fill gives back the pages of the built-in
//    texts once the table holds its copies (FillAphorismTable in core/aphorism_table.h, with
//    ReleaseReadOnlyPages in core/read_only_pages.h).

class QWidget;

namespace kravi {

// Applies the economies to window, the program's one window: once, after it is made and before it is
// shown (the pool's first threads start with its first paint, and the pool fixes their expiry then).
void ApplyStartupEconomies(QWidget& window);

}  // namespace kravi
