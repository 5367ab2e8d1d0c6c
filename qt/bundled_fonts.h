// LoadBundledFonts: makes the faces that travel with the program available to this process only.
#pragma once

namespace kravi {

// Registers every TrueType face in the program's own fonts folder (share/kraviology/fonts beside the
// executable's folder) with the application's font database; the machine's and the user's font folders
// are left alone. A missing folder or face is no error: the panel then uses its next family.
void LoadBundledFonts();

}  // namespace kravi
