#pragma once
// The runtime's document template: a module's window template, whose
// documents are named after the module the resource id names.
#include "CDocTemplate.h"

class QlbMultiDocTemplate : public CMultiDocTemplate {
  DECLARE_DYNAMIC(QlbMultiDocTemplate)
 public:
  QlbMultiDocTemplate(UINT resourceId, CRuntimeClass* documentClass, CRuntimeClass* frameClass,
                      CRuntimeClass* viewClass)
      : CMultiDocTemplate(resourceId, documentClass, frameClass, viewClass) {}
};
