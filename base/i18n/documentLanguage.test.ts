// @vitest-environment happy-dom
// @vitest-environment-options { "settings": { "disableCSSFileLoading": true } }
import { beforeEach, describe, expect, it } from 'vitest';
import { applyDocumentLanguage } from './documentLanguage';

const sheets = () => [...document.head.querySelectorAll('link[rel="stylesheet"]')].map((link) => link.id);

describe('applyDocumentLanguage', () => {
  beforeEach(() => {
    document.head.innerHTML = '';
    document.body.className = 'keep-me';
  });

  it('switching to Japanese adds its sheet once and its body class', () => {
    applyDocumentLanguage('ja-JP');
    applyDocumentLanguage('ja-JP');
    expect(document.documentElement.lang).toBe('ja-JP');
    expect(document.documentElement.dataset.appLanguage).toBe('ja-JP');
    expect(sheets()).toEqual(['orvana-jp-fonts']);
    expect(document.head.querySelector('link')!.getAttribute('href')).toBe('/fonts-jp.css?v=2026-08-27');
    expect([...document.body.classList]).toEqual(['keep-me', 'lang-ja-JP']);
  });

  it('leaves exactly one language class and keeps loaded sheets', () => {
    applyDocumentLanguage('ja-JP');
    applyDocumentLanguage('zh-CN');
    expect(document.documentElement.lang).toBe('zh-Hans-CN');
    expect([...document.body.classList]).toEqual(['keep-me', 'lang-zh-CN']);
    applyDocumentLanguage('en');
    expect([...document.body.classList]).toEqual(['keep-me']);
    expect(document.documentElement.lang).toBe('en');
    expect(sheets()).toEqual(['orvana-jp-fonts', 'orvana-sc-fonts']);
  });

  it('Russian and Vietnamese share one sheet', () => {
    applyDocumentLanguage('ru-RU');
    applyDocumentLanguage('vi-VN');
    expect(sheets()).toEqual(['orvana-international-latin-fonts']);
    expect([...document.body.classList]).toEqual(['keep-me', 'lang-vi-VN']);
  });

  it('treats an unknown code as English', () => {
    applyDocumentLanguage('ko-KR');
    applyDocumentLanguage('pt');
    expect(document.documentElement.lang).toBe('en');
    expect(document.documentElement.dataset.appLanguage).toBe('en');
    expect([...document.body.classList]).toEqual(['keep-me']);
  });
});
