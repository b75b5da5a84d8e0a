// The class library's ready-made collections.
#pragma once

#include "afxtempl.h"

// Names ready-made array, list and map types by deriving empty classes from the templates, which
// do the work. String collections take LPCSTR arguments but store CString, so a stored string is
// the collection's own copy of the text.
class CStringArray : public CArray<CString, LPCSTR> {};
class CPtrArray : public CArray<void*, void*> {};
class CDWordArray : public CArray<DWORD, DWORD> {};
class CWordArray : public CArray<WORD, WORD> {};
class CByteArray : public CArray<BYTE, BYTE> {};
class CUIntArray : public CArray<UINT, UINT> {};
class CStringList : public CList<CString, LPCSTR> {};
class CPtrList : public CList<void*, void*> {};
class CMapStringToString : public CMap<CString, LPCSTR, CString, LPCSTR> {};
class CMapStringToPtr : public CMap<CString, LPCSTR, void*, void*> {};
class CMapPtrToPtr : public CMap<void*, void*, void*, void*> {};
class CMapWordToPtr : public CMap<WORD, WORD, void*, void*> {};
