// The action of the keyword "RegisterFont": copies a TrueType font file (or every file of a
// pattern) into a folder, adds it to the session's font table and enters it in the registry's
// font list under the name its naming table gives.
#pragma once

#include <cstdint>

#include "engine/actions/registry_action.h"

class RegisterFontsAction : public RegistryAction {
 public:
  // Fields: font file or pattern, destination folder (ending with a separator).
  explicit RegisterFontsAction(ActionParams& params);

  bool Perform() override;
  bool IsEqual(Action& other) override;

  // One name of the font's naming table: true when a record of that name ID was found (its
  // text may still be empty when only 16-bit names carry it).
  virtual bool GetFontInfoFromFile(const CStdString& fontFile, std::uint16_t nameId,
                                   CStdString& text);
  // The family name, followed by a blank and the style unless the style is "Regular".
  virtual void GetFontName(const CStdString& fontFile, CStdString& name);
  // Adds the font to the session and writes its registry entry.
  virtual bool RegisterFont(const CStdString& fontFile, const CStdString& fileName,
                            const CStdString& displayName);

 private:
  CStdString mFontSource;
  CStdString mFontName;
  CStdString mFontDestination;
};
