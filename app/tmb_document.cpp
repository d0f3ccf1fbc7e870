/*
 * Wraps one engine character document, set up for a given drawing window, in a framework document.
 */
#include "app/tmb_document.h"

// OnNewDocument runs on the engine document, not on the framework base.
CTmbDocument::CTmbDocument(int window) : m_doc(window) { m_doc.OnNewDocument(); }
