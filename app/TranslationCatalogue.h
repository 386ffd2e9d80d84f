#pragma once
// Where the two embedded translation catalogues live: the program's texts and the About
// box's legal notices (keys "NoticeBase" and "NoticeQt", context "QObject").

namespace TranslationCatalogue {

constexpr const char* PROGRAM_PATH = ":/Translations/Languages/Tideset_en.qm";
constexpr const char* NOTICE_PATH = ":/Translations/Languages/Notice_en.qm";

// Registers the embedded catalogues; call before loading them (repeating it is harmless).
void initResources();

} // namespace TranslationCatalogue
