/*
 * Registers the run-time type information of the document template class.
 */
#include "QlbMultiDocTemplate.h"

IMPLEMENT_DYNAMIC(QlbMultiDocTemplate, CMultiDocTemplate)
