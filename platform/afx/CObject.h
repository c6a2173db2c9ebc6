#pragma once
// The class library's root object and its runtime classes. A class that
// declares itself dynamic can be asked what it is (IsKindOf); one that
// declares itself creatable can be made from its class name, as the modules'
// document templates and the posting run's "Buchen" are.
#include "win_types.h"

class CObject;

struct CRuntimeClass {
  const char* m_lpszClassName;
  int m_nObjectSize;
  UINT m_wSchema;
  CObject* (*m_pfnCreateObject)();
  const CRuntimeClass* m_pBaseClass;
  // The registry of classes that can be found by name; linked through the
  // classes themselves so that registering at library attach never allocates.
  CRuntimeClass* m_pNextClass;

  CObject* CreateObject() const;
  BOOL IsDerivedFrom(const CRuntimeClass* base) const;

  // Classes registered by every attached library, the most recently attached first.
  static const CRuntimeClass* FromName(const char* className);
  static CObject* CreateObject(const char* className);
};

// Adds a runtime class to the registry for as long as its library is attached.
struct AFX_CLASSINIT {
  explicit AFX_CLASSINIT(CRuntimeClass* runtimeClass) noexcept;
  ~AFX_CLASSINIT();
  AFX_CLASSINIT(const AFX_CLASSINIT&) = delete;
  AFX_CLASSINIT& operator=(const AFX_CLASSINIT&) = delete;

 private:
  CRuntimeClass* class_;
};

class CObject {
 public:
  virtual ~CObject() = default;
  virtual CRuntimeClass* GetRuntimeClass() const;
  BOOL IsKindOf(const CRuntimeClass* runtimeClass) const;

  static CRuntimeClass classCObject;

 protected:
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name) \
 public:                            \
  static CRuntimeClass class##class_name; \
  CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* CreateObject();

#define KIV_IMPLEMENT_RUNTIMECLASS(class_name, base_name, create) \
  CRuntimeClass class_name::class##class_name = {                 \
      #class_name, static_cast<int>(sizeof(class_name)), 0xFFFF, create, RUNTIME_CLASS(base_name), nullptr}; \
  static AFX_CLASSINIT kivClassInit##class_name(&class_name::class##class_name); \
  CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_name) KIV_IMPLEMENT_RUNTIMECLASS(class_name, base_name, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_name)                         \
  CObject* class_name::CreateObject() { return new class_name; }          \
  KIV_IMPLEMENT_RUNTIMECLASS(class_name, base_name, class_name::CreateObject)
