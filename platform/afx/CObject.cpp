#include "CObject.h"

#include <cstring>
#include <new>

namespace {
CRuntimeClass* firstClass = nullptr;
}

CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr, nullptr, nullptr};

static AFX_CLASSINIT classInitCObject(&CObject::classCObject);

CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

BOOL CObject::IsKindOf(const CRuntimeClass* runtimeClass) const {
  return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}

CObject* CRuntimeClass::CreateObject() const {
  if (!m_pfnCreateObject) return nullptr;
  // Creation by name is a request from data (a template, a table); running
  // out of memory there is a failure to create, not a reason to end the run.
  try {
    return m_pfnCreateObject();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
  for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
    if (c == base) return TRUE;
  return FALSE;
}

const CRuntimeClass* CRuntimeClass::FromName(const char* className) {
  if (!className) return nullptr;
  for (const CRuntimeClass* c = firstClass; c; c = c->m_pNextClass)
    if (std::strcmp(c->m_lpszClassName, className) == 0) return c;
  return nullptr;
}

CObject* CRuntimeClass::CreateObject(const char* className) {
  const CRuntimeClass* c = FromName(className);
  return c ? c->CreateObject() : nullptr;
}

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* runtimeClass) noexcept : class_(runtimeClass) {
  class_->m_pNextClass = firstClass;
  firstClass = class_;
}

// A library that is detached takes its classes with it, so a later lookup by
// name never reaches code that is gone.
AFX_CLASSINIT::~AFX_CLASSINIT() {
  for (CRuntimeClass** link = &firstClass; *link; link = &(*link)->m_pNextClass) {
    if (*link == class_) {
      *link = class_->m_pNextClass;
      break;
    }
  }
}
