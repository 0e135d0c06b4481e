// The page's side of the browser backend, run before the program starts
// (linked with --pre-js). Kept here rather than in EM_JS blocks, whose
// macro arguments cannot hold a regular expression's brackets.

// The device as the game reports it (the contact form sends it): "model\nos",
// e.g. "Pixel 7\nAndroid 14 / Chrome/120.0".
Module.zvDeviceFacts = function () {
  var ua = navigator.userAgent || '';
  var model = 'Browser', os = navigator.platform || 'unknown', m;
  if ((m = /\(iPhone;[^)]*OS ([\d_]+)/.exec(ua))) {
    model = 'iPhone';
    os = 'iOS ' + m[1].replace(/_/g, '.');
  } else if ((m = /\(iPad;[^)]*OS ([\d_]+)/.exec(ua))) {
    model = 'iPad';
    os = 'iPadOS ' + m[1].replace(/_/g, '.');
  } else if ((m = /Android ([\d.]+);\s*([^;)]+)/.exec(ua))) {
    model = m[2].trim();
    os = 'Android ' + m[1];
  }
  var browser = /(Chrome|Firefox|Version)\/[\d.]+/.exec(ua);
  if (browser) os += ' / ' + browser[0].replace('Version', 'Safari');
  return model + '\n' + os;
};
