// CFileFind over FindFirstFile and FindNextFile, one file ahead of the caller.
#include "afx.h"

// Runs a file search with a one-entry lookahead. FindFile opens the search and fills m_next only;
// a first FindNextFile must then move that entry to m_found, which the time getters read. Close
// ends a search, and FindFile calls it first, so one object can serve several searches.
IMPLEMENT_DYNAMIC(CFileFind, CObject)

BOOL CFileFind::FindFile(LPCSTR pstrName, DWORD dwUnused) {
  Close();
  CString pattern = pstrName && *pstrName ? pstrName : "*.*";
  m_hFind = FindFirstFileA(pattern, &m_next);
  if (m_hFind == INVALID_HANDLE_VALUE) return FALSE;
  m_has_next = true;
  // The root keeps its separator: "C:\dir\*.txt" gives "C:\dir\", "C:*.txt" gives "C:", and
  // "*.txt" gives an empty root.
  int slash = std::max(pattern.ReverseFind('\\'), pattern.ReverseFind('/'));
  if (slash >= 0) {
    m_root = pattern.Left(slash + 1);
  } else if (pattern.GetLength() >= 2 && pattern[1] == ':') {
    m_root = pattern.Left(2);
  } else {
    m_root.Empty();
  }
  return TRUE;
}

BOOL CFileFind::FindNextFile() {
  if (m_hFind == INVALID_HANDLE_VALUE || !m_has_next) return FALSE;
  m_found = m_next;
  m_has_next = ::FindNextFileA(m_hFind, &m_next) != FALSE;
  // FALSE also comes with the last match: for two files the calls answer TRUE, then FALSE, and
  // m_found is valid after both.
  return m_has_next;
}

void CFileFind::Close() {
  if (m_hFind != INVALID_HANDLE_VALUE) FindClose(m_hFind);
  m_hFind = INVALID_HANDLE_VALUE;
  m_has_next = false;
}

CString CFileFind::GetFileTitle() const {
  CString name = GetFileName();
  int dot = name.ReverseFind('.');
  return dot < 0 ? name : name.Left(dot);
}

BOOL CFileFind::IsDots() const {
  CString name = GetFileName();
  return IsDirectory() && (name == "." || name == "..");
}

BOOL CFileFind::GetLastWriteTime(FILETIME* pTimeStamp) const {
  if (!pTimeStamp) return FALSE;
  *pTimeStamp = m_found.ftLastWriteTime;
  return TRUE;
}

BOOL CFileFind::GetCreationTime(FILETIME* pTimeStamp) const {
  if (!pTimeStamp) return FALSE;
  *pTimeStamp = m_found.ftCreationTime;
  return TRUE;
}
