// InkCarrier: the two cartridge positions of the carrier classified into one carrier state, by
// which the alignment, cleaning and cartridge pages choose their pictures, files and prompts.
#pragma once

#include "utilities/status_records.h"

// The carrier states. A dual-head name names position 1 (the colour position) first; a
// cartridge of the other kind in a position counts as invalid in the name.
enum CarrierState {
  DUALHEAD_MISSING_AND_MISSING = 0,
  DUALHEAD_INVALID_AND_INVALID = 1,
  DUALHEAD_INVALID_AND_K = 2,
  DUALHEAD_INVALID_AND_MISSING = 3,
  DUALHEAD_INVALID_AND_COLOR = 4,
  DUALHEAD_K_AND_INVALID = 5,
  DUALHEAD_COLOR_AND_INVALID = 6,
  DUALHEAD_MISSING_AND_INVALID = 7,
  DUALHEAD_CMY_AND_K = 8,
  DUALHEAD_K_AND_CMY = 9,
  DUALHEAD_CMY_AND_KCM = 10,
  DUALHEAD_K_ONLY = 11,
  DUALHEAD_CMY_ONLY = 12,
  DUALHEAD_INVALID_ONLY = 13,
  DUALHEAD_MISSING_AND_K = 14,
  DUALHEAD_MISSING_AND_CMY = 15,
  DUALHEAD_K_AND_MISSING = 16,
  DUALHEAD_CMY_AND_MISSING = 17,
  SINGLEHEAD_K = 18,
  SINGLEHEAD_CMY = 19,
  SINGLEHEAD_MISSING = 20,
  SINGLEHEAD_INVALID = 21,
  UNKNOWN = 22,
};

// The name of a state as the trace writes it; "UNKNOWN" for a number no state has.
const char* CarrierStateName(int nState);

class InkCarrier {
 public:
  InkCarrier() = default;
  virtual ~InkCarrier();

  // Classifies the carrier into m_CarrierState. Only the ink style is read from the record
  // given; the ids and changed counts come from the assistant window's own ink copy.
  void GetCarrierState(INKINFO* pInkInfo);

  int m_CarrierState = UNKNOWN;
};
