// The participation level through the data-retriever DLL, loaded for each question.
#include "utilities/data_retriever.h"

namespace {

// The levels that the data-retriever DLL knows.
constexpr int kLevelJoined = 2;
constexpr int kLevelDeclined = 3;
constexpr int kLevelUndecided = 9;

}  // namespace

CDataRetriever::CDataRetriever() : m_hDataRetriever(nullptr), m_bLoaded(FALSE) {}

CDataRetriever::~CDataRetriever() {
  UnloadDataRetrieverDLL();
}

int CDataRetriever::GetParticipationLevel() {
  int level = 0;
  if (LoadDataRetrieverDLL()) {
    auto query = reinterpret_cast<QueryParticipationLevelFn>(
        ::GetProcAddress(m_hDataRetriever, "QueryParticipationLevel"));
    if (query) {
      const int answer = query();
      level = answer == kLevelJoined || answer == kLevelDeclined ? answer : kLevelUndecided;
    }
  }
  UnloadDataRetrieverDLL();
  CString entry;
  entry.Format("CDataRetriever::GetParticipationLevel()...level = %d", level);
  m_Spy.OutputData(entry);
  return level;
}

int CDataRetriever::SetParticipationLevel(int choice) {
  const int level = choice == 1 ? kLevelJoined : kLevelDeclined;
  int result = 0;
  if (LoadDataRetrieverDLL()) {
    auto set = reinterpret_cast<SetParticipationLevelFn>(
        ::GetProcAddress(m_hDataRetriever, "SetParticipationLevel"));
    result = !set || set(level) == 1 ? 1 : 0;
  }
  UnloadDataRetrieverDLL();
  return result;
}

CString CDataRetriever::GetDataRetrieverFilename() {
  QvxProduct product;
  CString name;
  product.GetSetting("IDO_DATARETRIEVER_FILENAME", name);
  return name;
}

BOOL CDataRetriever::LoadDataRetrieverDLL() {
  UnloadDataRetrieverDLL();
  const CString name = GetDataRetrieverFilename();
  if (name.IsEmpty()) return FALSE;
  m_hDataRetriever = ::LoadLibraryA(name);
  m_bLoaded = m_hDataRetriever != nullptr;
  return m_bLoaded;
}

void CDataRetriever::UnloadDataRetrieverDLL() {
  if (m_hDataRetriever) ::FreeLibrary(m_hDataRetriever);
  m_hDataRetriever = nullptr;
  m_bLoaded = FALSE;
}
