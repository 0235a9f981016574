// Replaced by the source-model sources.
namespace gasdisp {}
