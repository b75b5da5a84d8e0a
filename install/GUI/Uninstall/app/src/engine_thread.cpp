/*
 * Runs an uninstall on its own thread and shows the engine's messages in windows. The worker
 * passes its reboot answer to UninstallApp::EngineFinished, which continues on the GUI thread.
 * Open message boxes are kept in a list, so that those the user has not closed can be destroyed
 * when the channel stops.
 */
#include "app/engine_thread.h"

#include <algorithm>
#include <vector>

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

#include "app/message_dialog.h"
#include "app/uninstall_app.h"
#include "engine/foundation/language_id.h"
#include "engine/foundation/nls_file.h"
#include "engine/toolkit/wx_string.h"

EngineThread::EngineThread(UninstallApp& app, std::unique_ptr<EngineRequest> request,
                           const CStdString& progressGauge, bool joinable,
                           std::shared_ptr<bool> ended)
    : wxThread(joinable ? wxTHREAD_JOINABLE : wxTHREAD_DETACHED),
      app_(app),
      request_(std::move(request)),
      progressGauge_(progressGauge),
      ended_(std::move(ended)) {}

EngineThread::~EngineThread() = default;

wxThread::ExitCode EngineThread::Entry() {
  bool reboot = false;
  RunUninstallEngine(*request_, reboot);
  // Freed here, before the end is announced, so the request is gone by the time `ended_` becomes
  // true.
  request_.reset();
  app_.EngineFinished(progressGauge_, reboot, ended_);
  return 0;
}

namespace {

// The engine's boxes that are open; GUI thread only.
std::vector<wxDialog*>& OpenBoxes() {
  static std::vector<wxDialog*> boxes;
  return boxes;
}

void Forget(wxDialog* box) {
  auto& boxes = OpenBoxes();
  boxes.erase(std::remove(boxes.begin(), boxes.end(), box), boxes.end());
}

}  // namespace

void CloseEngineMessageBoxes() {
  // The loop runs over a copy, so changes to the list cannot disturb it.
  const std::vector<wxDialog*> boxes = OpenBoxes();
  OpenBoxes().clear();
  for (wxDialog* box : boxes) box->Destroy();
}

void MessageBoxThread::Entry() {
  const bool rtl = IsRTLLanguage(NlsFile::GetLanguage());
  const long style = wxICON_INFORMATION;
  // When a seam is set it receives the question, and no window is created or listed.
  if (const MessageBoxSeam& seam = GetMessageBoxSeam()) {
    seam(MessageBoxQuestion{message_, title_, MessageBoxFlags(style, rtl, false), nullptr});
    return;
  }
  auto* box = new wxDialog(nullptr, wxID_ANY, ToWxString(title_));
  if (rtl) box->SetLayoutDirection(wxLayout_RightToLeft);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxStaticBitmap(box, wxID_ANY,
                              wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_MESSAGE_BOX)),
           0, wxALL, 10);
  row->Add(box->CreateTextSizer(ToWxString(message_)), 1, wxALL | wxEXPAND, 10);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(row, 1, wxEXPAND);
  column->Add(box->CreateButtonSizer(wxOK), 0, wxALL | wxALIGN_CENTER, 10);
  box->SetSizerAndFit(column);
  // The box leaves the list before it is destroyed, otherwise CloseEngineMessageBoxes could
  // destroy it again. The pointer is captured by value because the handlers run after Entry has
  // returned.
  const auto close = [box] {
    Forget(box);
    box->Destroy();
  };
  box->Bind(
      wxEVT_BUTTON, [close](wxCommandEvent&) { close(); }, wxID_OK);
  box->Bind(wxEVT_CLOSE_WINDOW, [close](wxCloseEvent&) { close(); });
  OpenBoxes().push_back(box);
  box->Centre();
  // Not modal: Entry returns at once, so the engine's request is acknowledged while the box is
  // still open.
  box->Show();
}
